namespace qzmodule_placeholder { int unused = 0; }
