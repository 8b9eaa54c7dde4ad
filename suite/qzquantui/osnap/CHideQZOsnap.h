// A scope in which the running object snaps are off, so that the module's
// own point picks and zooms are not pulled to nearby geometry. The snap
// setting the user had comes back when the scope ends.
#pragma once

class CHideQZOsnap {
 public:
  CHideQZOsnap();
  ~CHideQZOsnap();
  CHideQZOsnap(const CHideQZOsnap&) = delete;
  CHideQZOsnap& operator=(const CHideQZOsnap&) = delete;

 private:
  bool saved_ = false;
  short osmode_ = 0;
};
