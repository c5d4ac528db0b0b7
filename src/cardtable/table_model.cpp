/*
 * Reaches the table hub through the running hub, asked anew on each call.
 */
#include "cardtable/table_model.h"

#include "hub/main_app.h"

namespace cardtable {

hub::AppDelegate& TableHub() { return hub::Hub().getAppDelegate(); }

}  // namespace cardtable
