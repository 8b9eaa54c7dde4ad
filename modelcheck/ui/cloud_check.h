// The model-check driver (TOOL_CLOUDCHECK): one instance, made on first use
// and kept until DestroyCloudCheck.
#pragma once

class CCloudCheck {
 public:
  static CCloudCheck* Instance();
  virtual ~CCloudCheck() = default;
  // Checks the whole project with the default selection (every check type
  // of the edition, every floor, every component type), shown in the
  // progress window; 0 when the module table cannot be read.
  virtual int Run();

 protected:
  CCloudCheck() = default;
};

// Destroys the model-check windows, the module table, the driver and the
// check manager; each step is skipped when its object does not exist.
void DestroyCloudCheck();
