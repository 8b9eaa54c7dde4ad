// The host's dynamic linker: loads module files (shared objects), passes
// them the load and unload messages, and keeps their lock and MDI state.
//
// Loading: the file is opened, entered in the module registry, its process
// entry (DllMain) gets the attach call, its acrxGetApiVersion must answer
// this host's release, and acrxEntryPoint gets kInitAppMsg with the module's
// handle as the application id. A module is locked until it unlocks itself;
// a locked module refuses unloading. Unloading: kUnloadAppMsg, the detach
// call, and the file is closed. At exit every module is unloaded, locked or
// not. Notes name the module by its file name, never by its folder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/acad/rx/app_messages.h"
#include "platform/acad/rx/rx_dictionary.h"
#include "platform/win/windef.h"

class AcRxDynamicLinker : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcRxDynamicLinker)
  AcRxDynamicLinker();
  ~AcRxDynamicLinker() override;

  // printit: a note on the command line on success too (failures always).
  bool loadModule(const wchar_t* fileName, bool printit, bool asCmd = false);
  // fileName: the path it was loaded from, or its file name.
  bool unloadModule(const wchar_t* fileName, bool printit, bool asCmd = false);

  // appId: what acrxEntryPoint received. False for an unknown id.
  bool unlockApplication(void* appId) const;
  bool lockApplication(void* appId) const;
  bool registerAppMDIAware(void* appId) const;
  bool registerAppNotMDIAware(void* appId) const;
  bool isApplicationLocked(const wchar_t* fileName) const;
  bool isAppMDIAware(const wchar_t* fileName) const;

  // The host's side: the loaded files in load order, a module's handle
  // (its application id; null when not loaded), and the exit.
  std::vector<std::wstring> loadedModules() const;
  HINSTANCE moduleHandle(const wchar_t* fileName) const;
  // The address of a symbol a loaded module exports (C linkage); null when
  // the module is not loaded or has no such symbol.
  void* getSymbolAddress(const wchar_t* fileName, const wchar_t* symbol) const;
  void unloadAll();
  // Before the host quits: kQuitMsg to each module in load order. False as
  // soon as one answers kRetError, which refuses the quit.
  bool sendQuitMessage();

 private:
  struct Module;
  Module* Find(const wchar_t* fileName) const;
  Module* FindById(void* appId) const;
  void Unload(Module& module);
  std::vector<std::unique_ptr<Module>> modules_;
};

#define acrxDynamicLinker AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER))
