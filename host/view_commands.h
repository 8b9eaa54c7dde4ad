// What the display would show, in the transcript: every highlight and
// un-highlight of an entity ("[highlight] floor_3.dwg 3A", "[unhighlight]
// ..."), the ZOOM command ("Zoom w x,y,z x,y,z" for a window, "Zoom c
// x,y,z height" for a centre; it sets VIEWCTR and VIEWSIZE), and HOSTFLOOR
// N, which makes floor N current and opens its drawing as the current
// document (refused while a window keeps the floor fixed).
#pragma once

namespace qzhost {

void AddViewCommands();
void RemoveViewRecording();

}  // namespace qzhost
