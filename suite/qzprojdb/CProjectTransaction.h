// One transaction over every write of the open project while it stands:
// the accessors' own transactions become savepoints inside it, so the
// writes commit together or not at all. Other threads wait for the project
// connection meanwhile. Without Commit the destructor rolls everything back.
#pragma once
#include <memory>

#include "platform/text/cstring.h"

class CProjectTransaction {
 public:
  CProjectTransaction();
  ~CProjectTransaction();
  CProjectTransaction(const CProjectTransaction&) = delete;
  CProjectTransaction& operator=(const CProjectTransaction&) = delete;

  // False when no project is open or the transaction could not begin.
  bool IsActive() const;
  bool Commit();
  void Rollback();
  CString GetLastError() const;

  // A nested step: its writes go back alone on Rollback or when it ends
  // without Commit.
  class Step {
   public:
    Step();
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    bool IsActive() const;
    bool Commit();

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
  };

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
