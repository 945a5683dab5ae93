// shell/popups/ios_helper.h - a class of the app shell with no members (nothing here needs it).
#pragma once

class IOSHelper {};
