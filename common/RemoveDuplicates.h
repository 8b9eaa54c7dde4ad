// Removes, in place, every later occurrence of a value already seen: the
// first occurrence of each value stays, and so does the order of the rest
// (3, 1, 3, 2, 1 -> 3, 1, 2). Linear in the length of the array.
#pragma once
#include "platform/collections/acarray.h"

void RemoveDuplicates(AcArray<int>& values);
