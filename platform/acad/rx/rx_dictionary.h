// The host's system registry: named services (the dynamic linker, the
// command stack ...) that modules look up instead of linking to them.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/acad/db/rx_class.h"

// Names of the registry entries.
#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
#define ACRX_COMMAND_DOCK L"ACAD_REGISTERED_COMMANDS"

class AcRxDictionary : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcRxDictionary)

  // The object under key, or null. Keys match exactly, as on the target.
  AcRxObject* at(const wchar_t* key) const;
  // Stores obj under key and takes ownership; returns the object it replaced
  // (now owned by the caller), or null.
  AcRxObject* atPut(const wchar_t* key, AcRxObject* obj);
  // Takes the object out of the dictionary and hands it to the caller.
  AcRxObject* remove(const wchar_t* key);
  bool has(const wchar_t* key) const { return at(key) != nullptr; }
  int numEntries() const { return static_cast<int>(entries_.size()); }

 private:
  std::map<std::wstring, std::unique_ptr<AcRxObject>> entries_;
};

// The registry of this process. The host's services enter themselves on
// first use, so a lookup of "DynamicLinker" or "ACAD_REGISTERED_COMMANDS"
// always finds them.
AcRxDictionary* acrxSysRegistry();
