// All changes of the open project's database in a scope as one: begun at
// construction, kept only by Commit, undone by Rollback or when the scope
// ends without a commit. The connection stays reserved for the scope's
// thread while it lives (other threads wait), so keep the scope short.
// Saves made inside it (each accessor's own transaction) become part of it.
#pragma once
#include <memory>

#include "platform/text/cstring.h"

class CProjectDbTransaction {
 public:
  CProjectDbTransaction();
  ~CProjectDbTransaction();
  CProjectDbTransaction(const CProjectDbTransaction&) = delete;
  CProjectDbTransaction& operator=(const CProjectDbTransaction&) = delete;

  // False when no project is open or the transaction did not begin.
  bool IsActive() const;
  bool Commit();
  void Rollback();
  const CString& GetLastError() const { return error_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  CString error_;
};
