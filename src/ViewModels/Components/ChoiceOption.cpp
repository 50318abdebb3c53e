/*
 * Ties each role name that delegates read to its struct member.
 */
#include "ViewModels/Components/ChoiceOption.h"

std::array<ListRole<ChoiceOption>, 2> ChoiceOption::roles()
{
    return {listRole<&ChoiceOption::value>("key"), listRole<&ChoiceOption::title>("title")};
}
