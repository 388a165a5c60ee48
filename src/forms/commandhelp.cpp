#include "forms/commandhelp.h"

#include "commands/hongcodes.h"

CommandHelp commandHelp(int kind)
{
    switch (kind) {
    case hong::MoveTo:
        return {"移动鼠标", "把鼠标移动到填写的坐标；“±随机”让每次移动落在坐标附近的随机位置。"
                            "点击“获取鼠标位置”后在屏幕上点一下即可取得坐标，窗口模式下坐标相对于目标窗口。"};
    case hong::Waiting:
        return {"等待", "脚本在这里暂停填写的秒数，可以精确到毫秒（小数点后三位）。"};
    case hong::PointerTap:
        return {"鼠标点击", "在当前位置、指定坐标或变量中保存的坐标处单击或双击所选的鼠标键。"};
    case hong::MousePress:
        return {"鼠标按下", "按下所选的鼠标键不放，与“鼠标弹起”配合可以完成拖动。"};
    case hong::MouseUp:
        return {"鼠标弹起", "松开所选的鼠标键。"};
    case hong::KeyClick:
        return {"按键点击", "按一下所选的按键；勾选的组合键在按键前按下、按键后松开，例如 左Ctrl + C。"};
    case hong::KeyPress:
        return {"按键按下", "按下所选的按键和勾选的组合键不放，直到“按键弹起”。"};
    case hong::KeyUp:
        return {"按键弹起", "松开所选的按键和勾选的组合键。"};
    case hong::TextInput:
        return {"输入文本", "先在鼠标当前位置单击，再逐字输入填写的文字，空格和换行原样输入。"
                            "中文、符号和表情也能输入，终端中同样有效；不经过剪贴板，剪贴板内容保持不变。"};
    case hong::ClickImg:
        return {"找图点击", "在屏幕上查找所选图片，匹配度达到要求时点击图片的中心；超时时间内会反复查找。"
                            "“测试匹配度”立即用当前屏幕试一次。"};
    case hong::While:
        return {"循环", "把指令拖入循环中，循环会重复执行它们：无限次数，或填写的次数。"};
    case hong::If:
        return {"条件判断", "比较变量的值，全部或任意条件成立时执行其中的指令；变量来自“找图”“等待图片”“获取鼠标位置”等指令。"};
    case hong::Else:
        return {"否则", "放在条件判断中，条件不成立时执行它下面的指令。无需设置。"};
    case hong::HoverImg:
        return {"找图悬停", "在屏幕上查找所选图片，匹配度达到要求时把鼠标移到图片中心。"};
    case hong::GetMousePos:
        return {"获取鼠标位置", "把鼠标当前的横坐标和纵坐标保存到两个变量中，供后面的指令使用。"};
    case hong::SearchImg:
        return {"找图", "在屏幕上查找一次所选图片，把找到的位置和匹配度保存到三个变量中。"};
    case hong::WaitingImg:
        return {"等待图片", "反复查找所选图片，直到匹配度达到要求或超时，把位置和匹配度保存到三个变量中。"};
    case hong::WhileBreak:
        return {"跳出循环", "结束它所在的循环，继续执行循环后面的指令。无需设置。"};
    case hong::MsgBox:
        return {"消息框", "弹出填写内容的消息框，用户关闭后脚本继续执行。"};
    case hong::OSExit:
        return {"退出脚本", "立即结束脚本，松开脚本按下的按键和鼠标键。无需设置。"};
    case hong::MouseWheelScroll:
        return {"鼠标滚轮", "向上或向下滚动鼠标滚轮，幅度为滚动的格数。"};
    default:
        return {"找色", "此指令暂不可用。"};
    }
}
