#include "platform/acad/rx/dynamic_linker.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "platform/acad/rx/structured_exception.h"
#include "platform/acad/host_console.h"
#include "platform/afx_module/dll_entry.h"
#include "platform/afx_module/module_registry.h"
#include "platform/mfc_file/afx_exception.h"
#include "platform/text/encoding.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

struct AcRxDynamicLinker::Module {
  std::wstring path;
  std::wstring fileName;
  void* native = nullptr;
  HINSTANCE instance = nullptr;
  DllMainFunction dllMain = nullptr;
  AcRxEntryPointFunction entry = nullptr;
  mutable bool locked = true;
  mutable bool mdiAware = false;
};

namespace {

void Note(const std::wstring& text) { qzplat::HostConsole::Instance().Print(L"\n" + text); }

// Runs a call into a module; an exception that leaves the module is noted
// and counts as a failure, so that a faulty module cannot end the host.
template <class Call>
bool CallModule(const std::wstring& shown, Call call) {
  try {
    return call();
  } catch (CException* e) {
    wchar_t text[256];
    const bool hasText = e->GetErrorMessage(text, 256) != FALSE;
    e->Delete();
    Note(shown + L": " + (hasText ? std::wstring(text) : qzplat::ExceptionCodeText(EXCEPTION_CPLUSPLUS)));
    return false;
  } catch (const qzplat::HostFault& fault) {
    Note(shown + L": " + qzplat::ExceptionCodeText(fault.Code()));
    return false;
  } catch (const std::exception& e) {
    Note(shown + L": " + qzplat::Utf8ToWide(e.what()));
    return false;
  } catch (...) {
  }
  Note(shown + L": " + qzplat::ExceptionCodeText(EXCEPTION_CPLUSPLUS));
  return false;
}

std::wstring FileNameOf(const std::wstring& path) {
  return std::filesystem::path(path).filename().wstring();
}

}  // namespace

AcRxDynamicLinker::AcRxDynamicLinker() = default;
AcRxDynamicLinker::~AcRxDynamicLinker() = default;

AcRxDynamicLinker::Module* AcRxDynamicLinker::Find(const wchar_t* fileName) const {
  if (!fileName) return nullptr;
  const std::wstring wanted = fileName;
  for (const auto& m : modules_)
    if (m->path == wanted || m->fileName == wanted) return m.get();
  return nullptr;
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::FindById(void* appId) const {
  for (const auto& m : modules_)
    if (static_cast<void*>(m->instance) == appId) return m.get();
  return nullptr;
}

bool AcRxDynamicLinker::loadModule(const wchar_t* fileName, bool printit, bool) {
  if (!fileName || !*fileName) return false;
  const std::wstring path = fileName;
  const std::wstring shown = FileNameOf(path);
  if (Find(fileName)) {
    if (printit) Note(shown + L" 已经加载。");
    return true;
  }
  void* native = dlopen(qzplat::WideToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!native) {
    Note(L"无法加载 " + shown + L": " + qzplat::Utf8ToWide(dlerror()));
    return false;
  }
  auto module = std::make_unique<Module>();
  module->path = path;
  module->fileName = shown;
  module->native = native;
  module->dllMain = reinterpret_cast<DllMainFunction>(dlsym(native, kDllMainName));
  module->entry = reinterpret_cast<AcRxEntryPointFunction>(dlsym(native, kAcRxEntryPointName));
  const auto version = reinterpret_cast<AcRxApiVersionFunction>(dlsym(native, kAcRxApiVersionName));
  if (!module->entry || !version) {
    Note(L"无法加载 " + shown + L": 不是本程序的应用程序模块。");
    dlclose(native);
    return false;
  }
  module->instance = qzplat::RegisterModule(path, native);
  Module& m = *module;
  if (m.dllMain && !CallModule(shown, [&] { return m.dllMain(m.instance, DLL_PROCESS_ATTACH, nullptr) != FALSE; })) {
    Note(L"无法加载 " + shown + L": 模块初始化失败。");
    qzplat::UnregisterModule(module->instance);
    dlclose(native);
    return false;
  }
  if (version() != kAcRxApiVersion) {
    Note(L"无法加载 " + shown + L": 模块的接口版本与本程序不符。");
    if (m.dllMain) CallModule(shown, [&] { return m.dllMain(m.instance, DLL_PROCESS_DETACH, nullptr) != FALSE; });
    qzplat::UnregisterModule(module->instance);
    dlclose(native);
    return false;
  }
  Module& loaded = *module;
  modules_.push_back(std::move(module));
  int answer = AcRx::kRetError;
  CallModule(shown, [&] {
    answer = loaded.entry(AcRx::kInitAppMsg, loaded.instance);
    return true;
  });
  if (answer == AcRx::kRetError) {
    Note(L"无法加载 " + shown + L": 模块拒绝了加载。");
    Unload(loaded);
    return false;
  }
  if (printit) Note(shown + L" 已加载。");
  return true;
}

void AcRxDynamicLinker::Unload(Module& module) {
  // Out of the list first: a module that asks about itself while it goes finds nothing.
  const auto it = std::find_if(modules_.begin(), modules_.end(), [&](const auto& m) { return m.get() == &module; });
  std::unique_ptr<Module> owned = std::move(*it);
  modules_.erase(it);
  CallModule(owned->fileName, [&] { return owned->entry(AcRx::kUnloadAppMsg, owned->instance) != AcRx::kRetError; });
  if (owned->dllMain)
    CallModule(owned->fileName, [&] { return owned->dllMain(owned->instance, DLL_PROCESS_DETACH, nullptr) != FALSE; });
  qzplat::UnregisterModule(owned->instance);
  dlclose(owned->native);
}

bool AcRxDynamicLinker::unloadModule(const wchar_t* fileName, bool printit, bool) {
  Module* module = Find(fileName);
  if (!module) {
    Note(L"未加载应用程序 " + (fileName ? FileNameOf(fileName) : std::wstring()) + L"。");
    return false;
  }
  const std::wstring shown = module->fileName;
  if (module->locked) {
    Note(L"应用程序 " + shown + L" 已锁定，不能卸载。");
    return false;
  }
  Unload(*module);
  if (printit) Note(shown + L" 已卸载。");
  return true;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) const {
  Module* m = FindById(appId);
  if (m) m->locked = false;
  return m != nullptr;
}

bool AcRxDynamicLinker::lockApplication(void* appId) const {
  Module* m = FindById(appId);
  if (m) m->locked = true;
  return m != nullptr;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const {
  Module* m = FindById(appId);
  if (m) m->mdiAware = true;
  return m != nullptr;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) const {
  Module* m = FindById(appId);
  if (m) m->mdiAware = false;
  return m != nullptr;
}

bool AcRxDynamicLinker::isApplicationLocked(const wchar_t* fileName) const {
  const Module* m = Find(fileName);
  return m && m->locked;
}

bool AcRxDynamicLinker::isAppMDIAware(const wchar_t* fileName) const {
  const Module* m = Find(fileName);
  return m && m->mdiAware;
}

std::vector<std::wstring> AcRxDynamicLinker::loadedModules() const {
  std::vector<std::wstring> paths;
  for (const auto& m : modules_) paths.push_back(m->path);
  return paths;
}

HINSTANCE AcRxDynamicLinker::moduleHandle(const wchar_t* fileName) const {
  const Module* m = Find(fileName);
  return m ? m->instance : nullptr;
}

bool AcRxDynamicLinker::sendQuitMessage() {
  for (std::size_t i = 0; i < modules_.size(); ++i) {
    Module& m = *modules_[i];
    int answer = AcRx::kRetOK;
    CallModule(m.fileName, [&] {
      answer = m.entry(AcRx::kQuitMsg, m.instance);
      return true;
    });
    if (answer == AcRx::kRetError) return false;
  }
  return true;
}

void AcRxDynamicLinker::unloadAll() {
  while (!modules_.empty()) Unload(*modules_.back());
}

void* AcRxDynamicLinker::getSymbolAddress(const wchar_t* fileName, const wchar_t* symbol) const {
  const Module* module = Find(fileName);
  if (!module || !symbol || !*symbol) return nullptr;
  return dlsym(module->native, qzplat::WideToUtf8(symbol).c_str());
}
