// Menu commands of the main window that are not built yet: each does nothing and leaves
// the command unhandled. The real commands live in their own files; a command built there
// leaves this file.
#include "mainwindow/Window1.h"

namespace dy {

// Formations, marks, group all and backgrounds.
bool Window1::_TacticalGroupAllAttackers_Action() {
    return false;
}
bool Window1::_TacticalGroupAllDefenders_Action() {
    return false;
}
bool Window1::_Offensive442_Action() {
    return false;
}
bool Window1::_Insertformation_Action() {
    return false;
}
bool Window1::_Set442_Action() {
    return false;
}
bool Window1::_Defensive442_Action() {
    return false;
}
bool Window1::_Defensive433_Action() {
    return false;
}
bool Window1::_Defensive343_Action() {
    return false;
}
bool Window1::_Defensive352_Action() {
    return false;
}
bool Window1::_Defensive451_Action() {
    return false;
}
bool Window1::_Offensive433_Action() {
    return false;
}
bool Window1::_Offensive343_Action() {
    return false;
}
bool Window1::_Offensive352_Action() {
    return false;
}
bool Window1::_Offensive451_Action() {
    return false;
}
bool Window1::_Set443_Action() {
    return false;
}
bool Window1::_Set343_Action() {
    return false;
}
bool Window1::_Set352_Action() {
    return false;
}
bool Window1::_Set451_Action() {
    return false;
}
bool Window1::_BackgroundFullField_Action() {
    return false;
}
bool Window1::_BackgroundHalfField_Action() {
    return false;
}
bool Window1::_ViewBackground_Action() {
    return false;
}
bool Window1::_BackgroundPenaltyArea_Action() {
    return false;
}
bool Window1::_BackgroundPenaltyAreavert_Action() {
    return false;
}
bool Window1::_BackgroundQuadupperleft_Action() {
    return false;
}
bool Window1::_BackgroundQuadupperright_Action() {
    return false;
}
bool Window1::_BackgroundQuadlowerleft_Action() {
    return false;
}
bool Window1::_BackgroundQuadlowerright_Action() {
    return false;
}
bool Window1::_BackgroundNone_Action() {
    return false;
}
bool Window1::_MarkSelectedAttackersAbove_Action() {
    return false;
}
bool Window1::_TacticalMarkSelectedPlayers_Action() {
    return false;
}
bool Window1::_TacticalMarkAllPlayers_Action() {
    return false;
}
bool Window1::_MarkAllAttackersAbove_Action() {
    return false;
}
bool Window1::_MarkSelectedAttackersBelow_Action() {
    return false;
}
bool Window1::_MarkAllAttackersBelow_Action() {
    return false;
}
bool Window1::_MarkSelectedAttackersLeft_Action() {
    return false;
}
bool Window1::_MarkAllAttackersLeft_Action() {
    return false;
}
// End of formations, marks, group all and backgrounds.

// Formations editor.
bool Window1::_EditFormations_Action() {
    return false;
}
// End of formations editor.

} // namespace dy
