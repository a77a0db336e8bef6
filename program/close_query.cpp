// The close query and the end of the session.
#include "program/close_query.h"

#include "program/texts.h"

namespace program {

bool CloseQuery::FormCloseQuery()
{
    if (!dialogs_.askYesNo(TextBeenden))
        return false;
    dialogs_.showInformation(TextAbschied);
    return true;
}

bool CloseQuery::closeRequested()
{
    return approved_ || FormCloseQuery();
}

CloseQuery::SessionAnswer CloseQuery::sessionEnds(bool mayAsk)
{
    // An end already allowed gives Allow, not AllowAndClose, so the front-end is not told twice to
    // close.
    if (approved_ || !mayAsk)
        return SessionAnswer::Allow;
    // A Yes given through closeRequested is not kept; only this one is.
    approved_ = FormCloseQuery();
    return approved_ ? SessionAnswer::AllowAndClose : SessionAnswer::Refuse;
}

} // namespace program
