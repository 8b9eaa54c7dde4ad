// The host's view of highlighting: the display stand-in has no screen, so
// the host may ask to hear of every highlight and un-highlight of an entity
// (to record it). At most one observer; none by default.
#pragma once
#include <functional>

class AcDbEntity;

namespace qzplat {

using HighlightObserver = std::function<void(const AcDbEntity& entity, bool on)>;
// Replaces the observer (an empty function removes it).
void SetHighlightObserver(HighlightObserver observer);
// Called by AcDbEntity::highlight and unhighlight.
void NotifyHighlight(const AcDbEntity& entity, bool on);

}  // namespace qzplat
