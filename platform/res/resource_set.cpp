#include "platform/res/resource_model.h"

namespace qzplat::res {

const DialogTemplate* ResourceSet::FindDialog(UINT id) const {
  auto it = dialogs_.find(id);
  return it == dialogs_.end() ? nullptr : &it->second;
}

const MenuTemplate* ResourceSet::FindMenu(UINT id) const {
  auto it = menus_.find(id);
  return it == menus_.end() ? nullptr : &it->second;
}

const std::wstring* ResourceSet::FindString(UINT id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? nullptr : &it->second;
}

const FileResource* ResourceSet::FindFile(const std::wstring& type, UINT id) const {
  auto it = files_.find(std::make_pair(type, id));
  return it == files_.end() ? nullptr : &it->second;
}

std::optional<int> ResourceSet::Symbol(const std::wstring& name) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) return std::nullopt;
  return it->second;
}

}  // namespace qzplat::res
