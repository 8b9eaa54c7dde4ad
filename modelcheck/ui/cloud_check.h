// The model-check driver (TOOL_CLOUDCHECK): one instance, made on first use
// and kept until DestroyCloudCheck.
#pragma once

class CCloudCheck {
 public:
  static CCloudCheck* Instance();
  virtual ~CCloudCheck() = default;
  // 0 when the start page was not confirmed, else the result of starting the check.
  virtual int Run();

 protected:
  CCloudCheck() = default;
};

// Destroys the model-check windows, the module table, the driver and the
// check manager; each step is skipped when its object does not exist.
void DestroyCloudCheck();
