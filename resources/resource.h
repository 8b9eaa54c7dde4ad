// Ids of the module's resource script qzeditother.rc.
#pragma once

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
// Dialog 226: the quota library editor (also the bill library editor).
#define IDD_DEWH 226
#define IDC_DEWH_GRID 246
#define IDC_DEWH_ADD 247
#define IDC_DEWH_MODIFY 248
#define IDC_DEWH_DELETE 249
#define IDC_DEWH_SORT 250
#define IDC_DEWH_TREE 251
#define IDC_DEWH_PASTE 255
// The chapter pop-up menu, built in code.
#define ID_DEWH_ADDCHILD 32780
#define ID_DEWH_DELETECHAPTER 32782
#define ID_DEWH_ADDTOP 32788
// Dialog 229: a chapter's name.
#define IDD_DEWH_CHAPTERINFO 229
#define IDC_CHAPTERINFO_NAME 256
// Dialog 227: a ration's number, name and unit.
#define IDD_DEWN_DEINFO 227
#define IDC_DEINFO_NUMBER 252
#define IDC_DEINFO_NAME 253
#define IDC_DEINFO_UNIT 254
// Dialog 224: the clipboard table; its column choices are pop-up menus built in code.
#define IDD_DEWH_CLIPTABLE 224
#define IDC_CLIPTABLE_LIST 244
#define IDC_CLIPTABLE_DELETEROW 245
#define ID_CLIP_QUOTA_FIRST 32775
#define ID_CLIP_BILL_FIRST 32783
// Dialog 4002: a bill item's number, name, unit and measure item.
#define IDD_QDWH_QDINFO 4002
#define IDC_QDINFO_NUMBER 252
#define IDC_QDINFO_NAME 253
#define IDC_QDINFO_UNIT 256
#define IDC_QDINFO_CSXM 255
// Dialog 201: the library picker, with its pages 202 (bills) and 204 (quotas).
#define IDD_QDDE_TAB 201
#define IDC_QDDE_TAB 203
#define IDD_GJXX_QD 202
#define IDC_GJXX_QD_BILLTREE 264
#define IDC_GJXX_RATIONTREE 265
#define IDC_GJXX_QD_AMOUNT 267
#define IDD_GJXX_DE 204
#define IDC_GJXX_DE_CHAPTERTREE 270
// Dialog 217: a new bill item under a bill code, or one the project has.
#define IDD_ADD_QD 217
#define IDC_ADDQD_TREE 271
#define IDC_ADDQD_GRID 272
#define IDC_ADDQD_NEW 273
#define IDC_ADDQD_CODE 274
#define IDC_ADDQD_NUMBER 275
#define IDC_ADDQD_COPY 276
#define IDC_ADDQD_EXISTING 277
#define IDC_ADDQD_INFO 278


// ==== end of library maintenance ====


// ==== legality check ====
// Dialog 218: the rebar edition's check chooser.
#define IDD_GJ_HFJC_CHOOSE 218
#define IDC_HFJC_REPEAT 209
#define IDC_HFJC_SECTION 226
#define IDC_HFJC_SUPPORTS 227
#define IDC_HFJC_TOPBARS 228
#define IDC_HFJC_COUPLINGHOLE 236
#define IDC_HFJC_AXISFAR 237
#define IDC_HFJC_SLABLAYERS 229
#define IDC_HFJC_DIAMETERS 238
#define IDC_HFJC_COLUMNBARS 260
#define IDC_HFJC_BOTTOMBARS 278
#define IDC_HFJC_ALL 432
#define IDC_HFJC_NONE 433
#define IDC_HFJC_START 205
// Dialog 260: the quantity edition's check chooser (with 209, 432, 433, 205).
#define IDD_HFJC_CHOOSE 260
#define IDC_HFJC_NOITEMS 457
#define IDC_HFJC_ROOMNODOOR 207
#define IDC_HFJC_OPENINGOVER 208
// Dialog 261: the check results (modeless).
#define IDD_HFJC_GJ 261
#define IDC_HFJC_GRID 458


// ==== end of legality check ====


// ==== block components and copy ====
// Dialog 231: the block library.
#define IDD_DLG_BLOCKGJ 231
#define IDC_BLOCKGJ_LIST 264
#define IDC_BLOCKGJ_PREVIEW 265
#define IDC_BLOCKGJ_INSERT 370
#define IDC_BLOCKGJ_NEW 368
#define IDC_BLOCKGJ_DELETE 369
#define IDC_BLOCKGJ_IMPORT 262
#define IDC_BLOCKGJ_EXPORT 263
// Dialog 233: how block components of existing names are treated.
#define IDD_DLG_KGJCOVERMODE 233
#define IDC_KGJCOVER_LIST 277
#define IDC_KGJCOVER_KEEP 275
#define IDC_KGJCOVER_COVER 274
#define IDC_KGJCOVER_NEW 273
#define IDC_KGJCOVER_KEEP_LABEL 271
#define IDC_KGJCOVER_COVER_LABEL 270
#define IDC_KGJCOVER_NEW_LABEL 272


// ==== end of block components and copy ====


// ==== component type change, attributes, reference ====
// Dialog 235: the component-type change.
#define IDD_DLG_GJLXCHANGE 235
#define IDC_GJLX_TAB 283
#define IDC_GJLX_SOURCE 279
#define IDC_GJLX_TREE 284
#define IDC_GJLX_CHECKALL 260
#define IDC_GJLX_TARGET 281
#define IDC_GJLX_HELP 282
// Dialog 232: how the components of the private-attribute adjustment are picked.
#define IDD_DLG_PRIVATEATTR 232
#define IDC_PRIVATEATTR_FREE 220
#define IDC_PRIVATEATTR_WALLCOLUMNS 221
#define IDC_PRIVATEATTR_COLUMNTYPE 316
// Dialog 211: the beam/slab conversions of the floor.
#define IDD_DLG_LIANGBANZS 211
#define IDC_LBZS_TREE 218
#define IDC_LBZS_BEAMVOLUME 214
#define IDC_LBZS_SLABVOLUME 215
#define IDC_LBZS_SLABAREA 216
#define IDC_LBZS_THICKNESS 217
#define IDC_LBZS_ADD 212
#define IDC_LBZS_DELETE 213
// Dialog 236: the reference of another floor's components.
#define IDD_DLG_FLOOR_GJCZ 236
#define IDC_GJCZ_TYPETREE 501
#define IDC_GJCZ_FLOOR 502
#define IDC_GJCZ_LEVEL 503


// ==== end of component type change, attributes, reference ====


// ==== model check engine ====
// Dialog 230: the model check's progress window (modeless).
#define IDD_DLG_CLOUDCHECKPROGRESS 230
#define IDC_CLOUDCHECK_BG 291
#define IDC_CLOUDCHECK_PIC_LEFT 312
#define IDC_CLOUDCHECK_PIC_RIGHT 313
#define IDC_CLOUDCHECK_BAR 308
#define IDC_CLOUDCHECK_PERCENT 411
#define IDC_CLOUDCHECK_STOP 394
#define IDC_CLOUDCHECK_CLOSE 393
#define IDC_CLOUDCHECK_LIST 290


// ==== end of model check engine ====


// ==== model check windows ====
// Dialog 223: the start page of the model check (modal, borderless).
#define IDD_DLG_CLOUDCHECK 223
#define IDC_CLOUDSTART_BG 390
#define IDC_CLOUDSTART_PICTURE 394
#define IDC_CLOUDSTART_CUSTOM 388
#define IDC_CLOUDSTART_TEMPLATE 389
#define IDC_CLOUDSTART_FLOORS 261
#define IDC_CLOUDSTART_CLOSE 393

// Dialog 4003: the check-item picker (modal).
#define IDD_DLG_CLOUDCHECKMAIN 4003
#define IDC_CLOUDPICK_HEADER 291
#define IDC_CLOUDPICK_ICON 395
#define IDC_CLOUDPICK_CLOSE 388
#define IDC_CLOUDPICK_TAB1 313
#define IDC_CLOUDPICK_TAB2 287
#define IDC_CLOUDPICK_TAB3 314
#define IDC_CLOUDPICK_TAB4 315
#define IDC_CLOUDPICK_TAB5 316
#define IDC_CLOUDPICK_LIST 234
#define IDC_CLOUDPICK_ALL 312
#define IDC_CLOUDPICK_NONE 387
#define IDC_CLOUDPICK_INVERT 398
#define IDC_CLOUDPICK_SAVETEMPLATE 399
#define IDC_CLOUDPICK_LOADTEMPLATE 400
#define IDC_CLOUDPICK_OK 401
#define IDC_CLOUDPICK_CANCEL 402
#define IDC_CLOUDPICK_BAND 317

// Dialog 244: the template chooser "选择模板" (modal).
#define IDD_DLG_CLOUDMODULESELECT 244
#define IDC_CLOUDTEMPLATE_LIST 234
#define IDC_CLOUDTEMPLATE_NAME 229

// Dialog 237: the result window (modeless); 4004: the ignore list (modal).
#define IDD_DLG_CLOUDRESULT 237
#define IDD_DLG_CLOUDRESULTIGNORE 4004
#define IDC_CLOUDRESULT_BAND 291
#define IDC_CLOUDRESULT_LOGO 395
#define IDC_CLOUDRESULT_TITLE 407
#define IDC_CLOUDRESULT_ORDER 293
#define IDC_CLOUDRESULT_LEVEL 294
#define IDC_CLOUDRESULT_FLOOR 295
#define IDC_CLOUDRESULT_TYPE 296
#define IDC_CLOUDRESULT_RECHECK 303
#define IDC_CLOUDRESULT_DOCK 396
#define IDC_CLOUDRESULT_UNDOCK 394
#define IDC_CLOUDRESULT_CLOSE 393
#define IDC_CLOUDRESULT_PICTURE 305
#define IDC_CLOUDRESULT_GRID 307
#define IDC_CLOUDRESULT_KAITI 308
#define IDC_CLOUDRESULT_TOTAL 298
#define IDC_CLOUDRESULT_ICON_CERTAIN 301
#define IDC_CLOUDRESULT_CERTAIN 299
#define IDC_CLOUDRESULT_ICON_POSSIBLE 302
#define IDC_CLOUDRESULT_POSSIBLE 300
#define IDC_CLOUDRESULT_ICON_REMINDER 304
#define IDC_CLOUDRESULT_REMINDER 306
#define IDC_CLOUDRESULT_REFRESH 309
#define IDC_CLOUDRESULT_IGNORESET 416
#define IDC_CLOUDIGNORE_ALL 260
#define IDC_CLOUDIGNORE_RESTORE 310

// Dialog 238: the finding's rule texts (modal).
#define IDD_DLG_CLOUDRESULTDETAIL 238
#define IDC_CLOUDDETAIL_BAND 291
#define IDC_CLOUDDETAIL_LOGO 395
#define IDC_CLOUDDETAIL_CLOSE 393
#define IDC_CLOUDDETAIL_NAME 306
#define IDC_CLOUDDETAIL_MESSAGE 307
#define IDC_CLOUDDETAIL_SOURCE 308
#define IDC_CLOUDDETAIL_METHOD 309
#define IDC_CLOUDDETAIL_DOTS1 319
#define IDC_CLOUDDETAIL_DOTS2 320
#define IDC_CLOUDDETAIL_DOTS3 321
#define IDC_CLOUDDETAIL_DOTS4 322
#define IDC_CLOUDDETAIL_OK 318


// ==== end of model check windows ====
