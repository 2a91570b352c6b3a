// The container's own COM object behind a Browser made by createWebBrowser:
// the client site, in-place site and frame the control talks to. For tests
// that stand in for the control.
#pragma once

#include "client/browser/Browser.h"

#include <unknwn.h>

namespace browser {

// Not AddRef'd; lives as long as the browser. nullptr for other browsers.
IUnknown* containerSite(Browser& browser);

}  // namespace browser
