/*
 * Reaches the host through the owner form, so Execute needs an owner.
 */
#include "platform/toolkit/open_dialog.h"

#include "platform/toolkit/application.h"

namespace toolkit {

bool OpenDialog::Execute() {
    return Owner()->App().host().RunOpenDialog(*this);
}

}  // namespace toolkit
