// The suite's callbacks into the drawing UI. So far: the component selection
// that a window asks for when it names a component without a drawing entity
// of its own (a finding of the project data): the host, or a test,
// registers the function; none is registered by default.
#pragma once

namespace SubCallBack::SubUIControl {

// Selects component comId of type comType in the suite's component UI.
using SelComponentFn = void (*)(int comId, int comType);

// Fills fn with the registered function, or null.
void GetReSetUI_SelComponent(SelComponentFn& fn);
void SetReSetUI_SelComponent(SelComponentFn fn);

}  // namespace SubCallBack::SubUIControl
