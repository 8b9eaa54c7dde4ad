// The host's LIST command: "选择对象: " takes entities of the current
// drawing (handles, or "all"), and each is shown as host/entity_listing.h
// says, in the order picked.
#pragma once
#include <string>
#include <vector>

namespace qzhost {

void RunListCommand(const std::vector<std::wstring>& args);

}  // namespace qzhost
