/*
 * Loads each module's resource script on first demand and answers lookups from the parsed result.
 * Search walks the modules in order, calls Load for each, and returns the first match, so a later
 * module's script is not read if an earlier one has the resource. The cache is one shared object
 * behind one lock, and the public functions that touch it take that lock first. SetResourceScript
 * and ForgetResources reset an entry, which makes the next lookup parse again.
 */
#include "platform/res/module_resources.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>

#include "platform/afx_module/extension_module.h"
#include "platform/afx_module/module_registry.h"
#include "platform/afx_module/resource_handle.h"
#include "platform/res/rc_parser.h"
#include "platform/text/cstring.h"
#include "platform/text/encoding.h"

namespace qzplat::res {
namespace {

struct Entry {
  std::wstring explicitPath;
  // True once a load was tried, whether it succeeded, failed or found no script.
  bool loaded = false;
  std::unique_ptr<ResourceSet> set;
  ResourceError error;
};

struct Cache {
  std::recursive_mutex mutex;
  // Map nodes stay put on insertion, so an Entry reference survives the loading of other modules.
  std::map<HINSTANCE, Entry> modules;
  std::vector<std::wstring> errors;
};

Cache& TheCache() {
  static Cache c;
  return c;
}

std::wstring DefaultScript(HINSTANCE module) {
  const std::optional<std::wstring> file = ModulePath(module);
  if (!file || file->empty()) return {};
  const std::filesystem::path p(WideToUtf8(*file));
  return Utf8ToWide((p.parent_path() / "resources" / (p.stem().string() + ".rc")).string());
}

Entry& Load(Cache& c, HINSTANCE module) {
  Entry& e = c.modules[module];
  if (e.loaded) return e;
  // Set before the work starts, so a broken script is parsed and reported once, not on every
  // lookup.
  e.loaded = true;
  // An explicit path wins over the default. If its file is missing, the parser reports an error,
  // while a missing default script is passed over silently.
  const std::wstring path = e.explicitPath.empty() ? DefaultScript(module) : e.explicitPath;
  if (path.empty()) return e;
  std::error_code ec;
  // A module without a script of its own has no resources; that is no error.
  if (e.explicitPath.empty() && !std::filesystem::exists(std::filesystem::path(WideToUtf8(path)), ec)) return e;
  // Parsing fills a separate set that is stored only on success, so lookups never see half of a
  // broken script.
  auto set = std::make_unique<ResourceSet>();
  if (ParseResourceScript(path, *set, e.error)) {
    e.set = std::move(set);
  } else {
    const std::wstring text = e.error.Text();
    c.errors.push_back(text);
    std::cerr << "resources: " << WideToUtf8(text) << std::endl;
  }
  return e;
}

// The modules in the class library's search order, each once.
std::vector<HINSTANCE> SearchOrder() {
  std::vector<HINSTANCE> order;
  // A module may be both the current resource module and part of the chain; keeping its first
  // place avoids a second search of it.
  auto add = [&](HINSTANCE h) {
    for (HINSTANCE o : order)
      if (o == h) return;
    order.push_back(h);
  };
  add(AfxGetResourceHandle());
  for (HINSTANCE h : ResourceChain()) add(h);
  add(nullptr);
  return order;
}

template <class Find>
auto Search(HINSTANCE* foundIn, Find find) -> decltype(find(std::declval<const ResourceSet&>())) {
  Cache& c = TheCache();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  for (HINSTANCE h : SearchOrder()) {
    const Entry& e = Load(c, h);
    if (!e.set) continue;
    // The result points into the cached set and stays valid only until that module's entry is
    // reset.
    if (auto* r = find(*e.set)) {
      if (foundIn) *foundIn = h;
      return r;
    }
  }
  return nullptr;
}

// CString::LoadString reads the string tables once anything links this file.
const bool g_stringLoaderInstalled = [] {
  // Runs during static initialization, before any explicit call into these functions is needed.
  SetStringResourceLoader([](unsigned int id, std::wstring& out) { return LoadStringResource(id, out); });
  return true;
}();

}  // namespace

void SetResourceScript(HINSTANCE module, const std::wstring& scriptPath) {
  Cache& c = TheCache();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  Entry& e = c.modules[module];
  // Replacing the entry destroys the parsed set, and with it whatever earlier lookups returned
  // pointers to.
  e = Entry{};
  e.explicitPath = scriptPath;
}

void ForgetResources(HINSTANCE module) {
  Cache& c = TheCache();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  auto it = c.modules.find(module);
  if (it == c.modules.end()) return;
  // The explicit path is copied out first, because resetting the entry would erase it and the next
  // load would use the default script.
  const std::wstring keep = it->second.explicitPath;
  it->second = Entry{};
  it->second.explicitPath = keep;
}

std::wstring ResourceScriptPath(HINSTANCE module) {
  Cache& c = TheCache();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  auto it = c.modules.find(module);
  if (it != c.modules.end() && !it->second.explicitPath.empty()) return it->second.explicitPath;
  return DefaultScript(module);
}

const ResourceSet* ResourcesOf(HINSTANCE module, ResourceError* error) {
  Cache& c = TheCache();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  const Entry& e = Load(c, module);
  if (error) *error = e.error;
  return e.set.get();
}

const DialogTemplate* FindDialogTemplate(UINT id, HINSTANCE* foundIn) {
  return Search(foundIn, [id](const ResourceSet& s) { return s.FindDialog(id); });
}

const MenuTemplate* FindMenuTemplate(UINT id, HINSTANCE* foundIn) {
  return Search(foundIn, [id](const ResourceSet& s) { return s.FindMenu(id); });
}

const FileResource* FindFileResource(const std::wstring& type, UINT id, HINSTANCE* foundIn) {
  return Search(foundIn, [&](const ResourceSet& s) { return s.FindFile(type, id); });
}

bool LoadStringResource(UINT id, std::wstring& out) {
  const std::wstring* s = Search(nullptr, [id](const ResourceSet& set) { return set.FindString(id); });
  if (!s) return false;
  out = *s;
  return true;
}

std::vector<std::wstring> ResourceLoadErrors() {
  Cache& c = TheCache();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  return c.errors;
}

}  // namespace qzplat::res
