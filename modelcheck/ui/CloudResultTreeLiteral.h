// The result tree built step by step as first written: every group walks
// its rule's whole list, floors and findings are bubble-sorted, the floor,
// show-id and rule tables are searched from the front, every node of every
// group is made before the empty ones are pruned, and the rows are deleted
// and made anew. It gives the
// same rows as CCloudResultTree::Rebuild (a floor node lists its own
// floor's findings; the no-floor id 10000 is a floor like any other) and
// is kept as the reference the tests and the benchmark compare it with.
#pragma once
#include "modelcheck/ui/CloudResultTree.h"

void RebuildCloudResultTreeLiteral(CCloudResultTree& tree, int order);
