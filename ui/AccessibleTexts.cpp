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
    AccessibleText{F1::StartForm, "", "Выбор упражнения"},
    AccessibleText{F1::Banner, "Пальцебег", "Название программы", AccessibleRole::Picture},
    AccessibleText{F1::Animation, "Анимация", "Клавиша печатает название программы", AccessibleRole::Animation},
    AccessibleText{F1::ModeGroup, "", "Режим упражнения"},
    AccessibleText{F1::LatinButton, "", "Упражнение из латинских букв"},
    AccessibleText{F1::RussianButton, "", "Упражнение из русских букв"},
    AccessibleText{F1::SpecialButton, "", "Упражнение из цифр и специальных символов"},
    AccessibleText{F1::MixedButton, "", "Упражнение из букв и символов вперемешку, с оценкой"},
    AccessibleText{F1::HintMemo, "Подсказка", "Подсказка к выбранному режиму"},
    AccessibleText{F1::StartButton, "СТАРТ", "Начать упражнение"},

    AccessibleText{F2::ExerciseForm, "", "Упражнение: наберите показанный символ"},
    AccessibleText{F2::KeyboardPicture, "Клавиатура", "Клавиатура, на которой рамка показывает клавишу для набора",
                   AccessibleRole::Picture},
    AccessibleText{F2::KeyMarker, "Рамка", "Клавиша для набора", AccessibleRole::Picture},
    AccessibleText{F2::RusLabel, "", "Нужна русская раскладка", AccessibleRole::Announcement},
    AccessibleText{F2::ShiftLabel, "", "Нужно держать Shift", AccessibleRole::Announcement},
    AccessibleText{F2::LayoutWarningLabel, "", "Не та раскладка клавиатуры", AccessibleRole::Announcement},
    AccessibleText{F2::CharacterDisplay, "", "Символ для набора"},
    AccessibleText{F2::RemainingLabel, "", "Осталось символов"},
    AccessibleText{F2::ErrorsLabel, "", "Ошибок"},
    AccessibleText{F2::ClockLabel, "", "Время, секунд"},
    AccessibleText{F2::AverageLabel, "", "Среднее время на символ, секунд"},
};

}  // namespace

std::span<const AccessibleText> AccessibleTexts()
{
    return texts;
}
