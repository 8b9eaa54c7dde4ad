// Ids of the module's resource script qzeditother.rc.
#pragma once

// A small dialog the window layer checks itself with.
#define IDD_UI_SELFTEST 9000
#define IDC_SELFTEST_LABEL 9001
#define IDC_SELFTEST_EDIT 9002
#define IDC_SELFTEST_CHECK 9003
#define IDC_SELFTEST_TREE 9004

// Menu 210: the right-click menus of the other-items editor's grids.
#define IDR_MENU_EDITOTHERITEM 210
#define ID_EDITOTHER_ADD 32769
#define ID_EDITOTHER_DELETE 32770
#define ID_EDITOTHER_COPY 32771
#define ID_EDITOTHER_CUT 32788
#define ID_EDITOTHER_PASTE 32789
#define ID_EDITOTHER_COPYTOFLOOR 221
#define ID_DETAIL_ADD 32772
#define ID_DETAIL_COPY 32773
#define ID_DETAIL_DELETE 32774
