#include "platform/acad/docman/document.h"

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> db, std::wstring fileName, bool readOnly)
    : db_(std::move(db)), fileName_(std::move(fileName)), readOnly_(readOnly) {
  const std::size_t cut = fileName_.find_last_of(L"\\/");
  title_ = cut == std::wstring::npos ? fileName_ : fileName_.substr(cut + 1);
}

AcAp::DocLockMode AcApDocument::lockMode() const { return locks_ > 0 ? mode_ : AcAp::kNotLocked; }

void AcApDocument::qzLock(AcAp::DocLockMode mode) {
  if (locks_ == 0 || mode == AcAp::kWrite || mode == AcAp::kXWrite) mode_ = mode;
  ++locks_;
}

bool AcApDocument::qzUnlock() {
  if (locks_ == 0) return false;
  --locks_;
  return true;
}
