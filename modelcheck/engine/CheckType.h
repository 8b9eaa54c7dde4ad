// The forty check types of the model check. The same ids key the module
// table "CloudCheckModule", the engine's rule maps and the results map;
// ids no check uses (2, 4 to 99, above 137) produce nothing.
#pragma once

class CCheckType {
 public:
  enum CHECKTYPE : int {
    // Data checks (the data rule runner).
    SeismicGrade = 1,           // 抗震等级
    LapSplice = 3,              // 搭接方式
    FloorConcreteGrade = 100,   // 上下层砼等级
    ComponentConcreteGrade = 101,  // 板与梁柱墙砼等级, 垫层砼等级
    CoverThickness = 102,       // 保护层厚度
    // Project rules.
    NameAndType = 103,
    SectionSizeZeroOne = 104,
    OpeningNameAndSize = 105,
    ReinforcementNotSet = 106,  // project and floor rule
    // Data check.
    RebarSpecText = 107,        // 钢筋格式
    // Floor rules.
    Duplicates = 108,
    MissingHost = 109,
    BeamSpanDetached = 110,
    ElevationRange = 111,
    FarFromOrigin = 112,
    TopColumnCornerType = 113,
    SlabWithoutRebar = 114,
    OpeningBeyondWall = 115,
    MissingRebar = 116,
    BeamSideBars = 117,
    LongMasonryWall = 118,
    HighMasonryWall = 119,
    WideOpeningLintel = 120,
    SectionSizeLimits = 121,    // project and floor rule
    ColumnStirrups = 122,       // project rule
    BeamSpanStirrupSmall = 123,
    BeamSpanStirrupLarge = 124,
    BeamSpanBars = 125,
    BeamSpanCount = 126,
    // Data checks.
    BarLength = 127,            // 钢筋长度
    BarCount = 128,             // 钢筋根数
    ResultQuantity = 129,       // 计算结果
    NoBillOrQuota = 130,        // 未套清单或定额
    CustomSectionEdge = 131,    // 自定义断面边属性
    ResultUnit = 132,           // 计量单位
    // Floor rules.
    RoomWithoutDoor = 133,
    SelfIntersecting = 134,
    FloorSurfaceUpturn = 135,
    // Data checks.
    BillQuantityZero = 136,     // 清单定额工程量为0
    EntityQuantityZero = 137,   // 实体实物量工程量为0
  };

  // True for the forty ids: 1, 3 and 100 to 137.
  static bool IsCheckType(int id) { return id == 1 || id == 3 || (id >= 100 && id <= 137); }
};
