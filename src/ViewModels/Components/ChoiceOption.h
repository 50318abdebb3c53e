// One entry of a picker that QML draws from a list model: what choosing it stores (the role
// "key") and its text (the role "title").
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>

struct ChoiceOption
{
    QString value;
    QString title;

    static std::array<ListRole<ChoiceOption>, 2> roles();
};

using ChoiceOptionList = KeyedListModel<ChoiceOption, &ChoiceOption::value>;
