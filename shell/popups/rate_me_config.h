// shell/popups/rate_me_config.h - the settings of the rate-me dialog.
//
//   RateMeConfig config;
//   config.LocalizationRateMeDialog1 = "RATEMYAPP_TEXT_1";
//   config.RatingURLAndroid = "market://details?id=com.example.app";
#pragma once

#include <string>

struct RateMeConfig {
    std::string LocalizationRateMeDialog1;   // text ids of the three steps
    std::string LocalizationRateMeDialog2;
    std::string LocalizationRateMeDialog3;
    std::string MailReceiver;
    std::string MailSubject;
    std::string RatingURLAndroid;            // store rating links
    std::string RatingURLIOS;
    int ShowAtLevel = 0;
    bool BackgroundClick = false;            // a tap on the background closes the dialog
};
