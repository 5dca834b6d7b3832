// Keeps the support library non-empty; the helpers themselves are header-only.
#include "TestSupport.h"
