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

// Dialog 3999: the other-items editor (modeless). The sub-item buttons
// under its sub-item grid share the ids of the sub-item menu's commands.
#define IDD_EDITOTHERITEM 3999
#define IDC_EDITOTHER_BTN_COPY 374
#define IDC_EDITOTHER_FLOORFRAME 375
#define IDC_EDITOTHER_APPLYQDDE 373
#define IDC_EDITOTHER_SAVE 371
#define IDC_EDITOTHER_PRINT 367
#define IDC_EDITOTHER_EXTRACTALL 370
#define IDC_EDITOTHER_EXIT 372
#define IDC_EDITOTHER_BTN_DELETE 369
#define IDC_EDITOTHER_BTN_ADD 368
#define IDC_EDITOTHER_MOVEUP 286
#define IDC_EDITOTHER_MOVEDOWN 287
#define IDC_EDITOTHER_BILLHINT 285
#define IDC_EDITOTHER_FLOORTREE 356
#define IDC_EDITOTHER_GRID 204
#define IDC_EDITOTHER_DETAILGRID 241
#define IDC_EDITOTHER_GRIDFRAME 234
#define IDC_EDITOTHER_SUM 235
#define IDC_EDITOTHER_INSERT 259
#define IDC_EDITOTHER_EXPORTEXCEL 376

// Dialog 222: the floors that rows are copied to.
#define IDD_COPY2FLOOR 222
#define IDC_COPY2FLOOR_TREE 356
#define IDC_COPY2FLOOR_ALL 354
#define IDC_COPY2FLOOR_NONE 355

// Dialog 243: the result chooser of a pick (length, area or volume).
#define IDD_DIALOG_SELECTRESULT 243
#define IDC_TAKE_LENGTH 385
#define IDC_TAKE_AREA 386
#define IDC_TAKE_VOLUME 384
#define IDC_RESULT_LENGTH 387
#define IDC_RESULT_AREA 388
#define IDC_RESULT_VOLUME 389

// Dialog 213: one number for a calculation item (a backfill thickness by default).
#define IDD_DLG_HTUHD 213
#define IDC_HTUHD_LABEL 239
#define IDC_HTUHD_VALUE 219
#define IDC_HTUHD_UNIT 240

// Dialog 214: bill quantities or consumption quantities.
#define IDD_DLG_SELECT_QDDE 214
#define IDC_QDDE_BILL 220
#define IDC_QDDE_CONSUMPTION 221


// ==== calculation items ====


// ==== end of calculation items ====


// ==== reports ====
// Dialog 215: the region-check tab dialog "区域构件校验".
#define IDD_QYGJJY_TAB 215
#define IDC_QYGJJY_EXPORT 222
#define IDC_QYGJJY_TAB 223
// Dialog 216: its page "做法工程量".
#define IDD_ZFGCL 216
#define IDC_ZFGCL_GRID 224
// Dialog 4001: its page "单位工程量".
#define IDD_UNITGCL 4001
#define IDC_UNITGCL_BILLGRID 225
#define IDC_UNITGCL_QUOTAGRID 231
// Dialog 220: "清单定额选择", which list of page 4001 is exported.
#define IDD_SELECT_QDDE_UNIT 220
#define IDC_SELECT_BILL 232
#define IDC_SELECT_QUOTA 233

// ==== end of reports ====


// ==== library maintenance ====


// ==== end of library maintenance ====


// ==== legality check ====


// ==== end of legality check ====


// ==== block components and copy ====


// ==== end of block components and copy ====


// ==== component type change, attributes, reference ====


// ==== end of component type change, attributes, reference ====


// ==== model check engine ====


// ==== end of model check engine ====


// ==== model check windows ====


// ==== end of model check windows ====
