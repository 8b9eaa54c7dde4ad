namespace qzsuite_placeholder { int unused = 0; }
