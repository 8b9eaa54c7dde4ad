/*
 * Maps a finding code to the fixed text of its title row in the result tree. The texts are
 * literals, so a caller may keep the pointer and must not free it.
 */
#include "legality/HFJC_ErrInfo.h"

const wchar_t* HfjcTitleOf(int code) {
  switch (code) {
    case 1: return L"没有套清单或定额";
    case 2: return L"检查无效装饰";
    case 3: return L"检查房间无门";
    case 4: return L"检测门窗洞标高是否超过墙梁";
    case 5: return L"检测构件重复";
    case 6: return L"未封闭梁区域";
    case 7: return L"未封闭墙区域";
    case 102: return L"柱截面或高度小于0";
    case 103: return L"梁未识别支座";
    case 104: return L"梁上部钢筋为0";
    case 105: return L"连梁下部无洞口";
    case 106: return L"轴网偏离原点超过7位数";
    case 107: return L"板筋(筏板筋)超过双层双向";
    case 108: return L"一个板筋的区域包括水平板和斜板";
    case 109: return L"钢筋直径不在钢筋比重表范围内";
    case 110: return L"梁下部钢筋为空";
    case 111: return L"柱未配置钢筋";
    case 112: return L"抗震等级不合理";
    default: return L"未知错误";
  }
}
