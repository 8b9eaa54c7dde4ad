#include "otheritems/ui/EditorLayout.h"

namespace otheritems {

std::vector<ControlPlacement> EditorLayout(int cx, int cy) {
  return {
      {375, 10, 10, 110, cy - 40},        // frame of the floor tree
      {356, 15, 25, 100, cy - 60},        // floor tree
      {234, 120, 10, cx - 120, cy - 40},  // frame of the grids
      {368, 125, 25, 80, 20},             // 增加
      {259, 210, 25, 80, 20},             // 插入
      {374, 295, 25, 80, 20},             // 复制
      {369, 380, 25, 80, 20},             // 删除
      {370, 465, 25, 80, 20},             // 提取所有
      {373, 550, 25, 80, 20},             // 套清单 / 套定额
      {376, 635, 25, 80, 20},             // 导出Excel
      {286, 720, 25, 80, 20},             // 向上移动
      {287, 805, 25, 80, 20},             // 向下移动
      {235, 890, 30, 160, 20},            // selection sum
      {204, 125, 50, cx - 130, cy - 300}, // main grid
      {241, 125, cy - 245, cx - 130, 180},  // sub-item grid
      {32772, 205, cy - 65, 80, 20},      // sub-item 添加
      {32773, 290, cy - 65, 80, 20},      // sub-item 复制
      {32774, 375, cy - 65, 80, 20},      // sub-item 删除
      {kBillHintId, 100, cy - 20, 500, 25},
      {367, cx - 280, cy - 30, 80, 25},   // 打印报表
      {371, cx - 180, cy - 30, 80, 25},   // 保存
      {372, cx - 80, cy - 30, 80, 25},    // 退出
  };
}

}  // namespace otheritems
