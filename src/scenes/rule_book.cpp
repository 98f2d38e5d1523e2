#include "infrastructure/rules.h"
