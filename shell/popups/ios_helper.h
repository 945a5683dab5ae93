// shell/popups/ios_helper.h - a placeholder class of the app shell; it has no members.
#pragma once

class IOSHelper {};
