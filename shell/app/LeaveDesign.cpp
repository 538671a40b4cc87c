/*
 * DirtyFlag decides between leaving at once and NavAskWind, whose argument tells the destinations
 * apart: 1 for System Select, 2 for Speaker Select.
 */
#include "shell/app/LeaveDesign.h"

#include "dialogs/SystemSelect.h"
#include "documents/SavePrompts.h"
#include "documents/link/MessageSending.h"
#include "model/DocumentState.h"

namespace orvanta {

void AskThenChangeToSystemSelect()
{
    if (DirtyFlag != 0)
        NavAskWind(1);
    else
        ChangeToSystemSelect();
}

void AskThenChangeToSpeakerSelect()
{
    if (DirtyFlag != 0)
        NavAskWind(2);
    else
        ChangeToSpeakerSelect();
}

} // namespace orvanta
