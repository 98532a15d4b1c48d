/*
 * Tracks one flag's state and mirrors each change into the shown text list.
 */
#include "statusflag.h"

#include "statustextlist.h"

void StatusFlag::SetActive(bool active, StatusTextList& list)
{
    if (active == Active)
        return;
    Active = active;
    if (active)
        list.AppendText(Text);
    else
        list.RemoveFirstText(Text);
}
