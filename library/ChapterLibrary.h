// What the library editors' common frame asks of a library model: a tree
// of chapters, the items of the chapter shown, chapter edits and the save.
// The quota and the bill library models both answer it.
#pragma once
#include "library/ChapterCodes.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace library {

class ChapterLibrary {
 public:
  virtual ~ChapterLibrary() = default;

  // The tree's rows and the grid's rows.
  virtual NDataModelDataSet& ChapterSet() = 0;
  virtual NDataModelDataSet& ItemSet() = 0;
  virtual void ShowChapter(const CString& code) = 0;

  // Why the chapter can have no sub-chapters; "" when it can.
  virtual CString WhyNoChildChapter(const CString& code) = 0;
  // Why items cannot be added to the chapter (paste: pasted); "" when they can.
  virtual CString WhyNoItems(const CString& code, bool paste) const = 0;

  virtual NewCode AddChildChapter(const CString& parent, const CString& name) = 0;
  virtual NewCode AddTopChapter(const CString& name) = 0;
  // False with a message when the chapter cannot go.
  virtual bool DeleteChapter(const CString& code, CString& message) = 0;
  // False with the reason, the library then unchanged.
  virtual bool Save(CString& error) = 0;
};

}  // namespace library
