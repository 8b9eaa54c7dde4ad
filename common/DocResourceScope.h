// The resource-handle guard: while it stands, the module's resources are on
// top of the document manager's resource stack, so the module's dialog
// templates load. Exactly one pop follows the push: PopNow on the normal
// path (which disarms the guard), else the destructor, also when an
// exception passes.
#pragma once

class CDocResourceScope {
 public:
  CDocResourceScope();
  ~CDocResourceScope();
  CDocResourceScope(const CDocResourceScope&) = delete;
  CDocResourceScope& operator=(const CDocResourceScope&) = delete;

  // Disarms the guard and pops now; a second call does nothing.
  void PopNow();

 private:
  bool armed_;
};
