// HOSTFLOORLIST: lists a floor's components as its drawing holds them, to
// check what commands wrote. "HOSTFLOORLIST <floor id> [xmin [xmax]]" reads the
// floor's drawing file afresh, as reopening it would; "HOSTFLOORLIST .
// [xmin [xmax]]" lists the current drawing as it is now. With xmin (and
// xmax) only entities whose extents lie between them in x are listed.
//
// One line per component entity in drawing order (handle, class, name,
// component id, floor, bottom~top elevations, the plan geometry, "锁定" when
// locked), then one line per component they use: id, name, type, parameters
// (name=value), bill/quota rows, section-graph parameters, remark and the
// size of the own rebar graphic.
#pragma once

namespace qzhost {

void AddFloorListCommand();

}  // namespace qzhost
