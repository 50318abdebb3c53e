#include "ViewModels/Components/ChoiceOption.h"

std::array<ListRole<ChoiceOption>, 2> ChoiceOption::roles()
{
    return {listRole<&ChoiceOption::value>("value"), listRole<&ChoiceOption::title>("title")};
}
