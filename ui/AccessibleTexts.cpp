// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleTexts.h"

#include "FormControls.h"

#include <array>

namespace {

namespace F1 = Form1Controls;
namespace F2 = Form2Controls;

// Captions and figures keep their own text as their name: the reader speaks "14", the character,
// the time. Static captions ("Осталось:", "сек.") and bevels need nothing here. START keeps its
// name while its caption blinks, so a reader on the button is not told a new name five times a second.
constexpr std::array texts{
    AccessibleText{F1::Form1, "", "Выбор упражнения"},
    AccessibleText{F1::Image1, "Пальцебег", "Название программы", AccessibleRole::Picture},
    AccessibleText{F1::Animate1, "Анимация", "Клавиша печатает название программы", AccessibleRole::Animation},
    AccessibleText{F1::GroupBox1, "", "Режим упражнения"},
    AccessibleText{F1::RadioButton1, "", "Упражнение из латинских букв"},
    AccessibleText{F1::RadioButton2, "", "Упражнение из русских букв"},
    AccessibleText{F1::RadioButton3, "", "Упражнение из цифр и специальных символов"},
    AccessibleText{F1::RadioButton4, "", "Упражнение из букв и символов вперемешку, с оценкой"},
    AccessibleText{F1::Memo1, "Подсказка", "Подсказка к выбранному режиму"},
    AccessibleText{F1::SpeedButton1, "СТАРТ", "Начать упражнение"},

    AccessibleText{F2::Form2, "", "Упражнение: наберите показанный символ"},
    AccessibleText{F2::Image1, "Клавиатура", "Клавиатура, на которой рамка показывает клавишу для набора",
                   AccessibleRole::Picture},
    AccessibleText{F2::Image2, "Рамка", "Клавиша для набора", AccessibleRole::Picture},
    AccessibleText{F2::Label11, "", "Нужна русская раскладка", AccessibleRole::Announcement},
    AccessibleText{F2::Label12, "", "Нужно держать Shift", AccessibleRole::Announcement},
    AccessibleText{F2::Label13, "", "Не та раскладка клавиатуры", AccessibleRole::Announcement},
    AccessibleText{F2::Edit1, "", "Символ для набора"},
    AccessibleText{F2::Label8, "", "Осталось символов"},
    AccessibleText{F2::Label10, "", "Ошибок"},
    AccessibleText{F2::Label2, "", "Время, секунд"},
    AccessibleText{F2::Label5, "", "Среднее время на символ, секунд"},
};

}  // namespace

std::span<const AccessibleText> AccessibleTexts()
{
    return texts;
}
