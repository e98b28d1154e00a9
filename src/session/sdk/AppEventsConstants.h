/*
 * Gathers compile-time string constants for app events into one class, so callers use a checked
 * C++ name instead of typing the text. EVENT_NAME_ constants name an event, EVENT_PARAM_ constants
 * name a parameter attached to one, and the two EVENT_PARAM_VALUE_ constants for yes and no are
 * values. The strings follow no single pattern, so a string cannot be worked out from its
 * constant's name. There is no state and no order of use.
 */
#pragma once
// The standard event and parameter names of Facebook's app events, for analytics calls that log
// through the SDK. Each holds the name the app-events interface publishes. Nothing reads them yet.
namespace SorvaneMobileSDK {

// Everything is static, so no object is needed. Static constexpr members are implicitly inline,
// which lets several source files include the header without a separate definition. They are const
// char*, so == compares addresses; compare the text through std::string_view or strcmp.
class AppEventsConstants {
  public:
    // Event names: app life.
    static constexpr const char* EVENT_NAME_ACTIVATED_APP = "fb_mobile_activate_app";
    static constexpr const char* EVENT_NAME_DEACTIVATED_APP = "fb_mobile_deactivate_app";
    // The text says app_interruptions where the constant says SESSION_INTERRUPTIONS; the string is
    // what gets logged.
    static constexpr const char* EVENT_NAME_SESSION_INTERRUPTIONS = "fb_mobile_app_interruptions";
    static constexpr const char* EVENT_NAME_TIME_BETWEEN_SESSIONS = "fb_mobile_time_between_sessions";
    static constexpr const char* EVENT_NAME_COMPLETED_REGISTRATION = "fb_mobile_complete_registration";
    // The word order is turned round in the text: VIEWED_CONTENT becomes content_view. The same
    // happens with ACHIEVED_LEVEL and UNLOCKED_ACHIEVEMENT further down.
    static constexpr const char* EVENT_NAME_VIEWED_CONTENT = "fb_mobile_content_view";
    static constexpr const char* EVENT_NAME_SEARCHED = "fb_mobile_search";
    static constexpr const char* EVENT_NAME_RATED = "fb_mobile_rate";
    static constexpr const char* EVENT_NAME_COMPLETED_TUTORIAL = "fb_mobile_tutorial_completion";
    // Names the event of obtaining a token; the token itself is not part of this string.
    static constexpr const char* EVENT_NAME_PUSH_TOKEN_OBTAINED = "fb_mobile_obtain_push_token";
    // Event names: shopping.
    static constexpr const char* EVENT_NAME_ADDED_TO_CART = "fb_mobile_add_to_cart";
    // Cart and wishlist differ only in the last word, so a mix-up would still log a well-formed
    // event under the wrong name.
    static constexpr const char* EVENT_NAME_ADDED_TO_WISHLIST = "fb_mobile_add_to_wishlist";
    static constexpr const char* EVENT_NAME_INITIATED_CHECKOUT = "fb_mobile_initiated_checkout";
    static constexpr const char* EVENT_NAME_ADDED_PAYMENT_INFO = "fb_mobile_add_payment_info";
    // The text is the singular noun purchase, not the past tense used in the constant.
    static constexpr const char* EVENT_NAME_PURCHASED = "fb_mobile_purchase";
    // Event names: games.
    static constexpr const char* EVENT_NAME_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
    static constexpr const char* EVENT_NAME_UNLOCKED_ACHIEVEMENT = "fb_mobile_achievement_unlocked";
    // Unlike the two game events above, this one keeps the constant's word order.
    static constexpr const char* EVENT_NAME_SPENT_CREDITS = "fb_mobile_spent_credits";
    // Event names: business.
    static constexpr const char* EVENT_NAME_CONTACT = "Contact";
    // The business events are written in capitalised words with no fb_mobile_ prefix. Adding the
    // prefix for uniformity, or changing the case, would produce a different event name.
    static constexpr const char* EVENT_NAME_CUSTOMIZE_PRODUCT = "CustomizeProduct";
    static constexpr const char* EVENT_NAME_DONATE = "Donate";
    static constexpr const char* EVENT_NAME_FIND_LOCATION = "FindLocation";
    static constexpr const char* EVENT_NAME_SCHEDULE = "Schedule";
    static constexpr const char* EVENT_NAME_START_TRIAL = "StartTrial";
    static constexpr const char* EVENT_NAME_SUBMIT_APPLICATION = "SubmitApplication";
    static constexpr const char* EVENT_NAME_SUBSCRIBE = "Subscribe";
    // Event names: ads.
    static constexpr const char* EVENT_NAME_AD_IMPRESSION = "AdImpression";
    // Follows the unprefixed style of the business events.
    static constexpr const char* EVENT_NAME_AD_CLICK = "AdClick";
    // Event names: live streaming.
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_START = "fb_sdk_live_streaming_start";
    // The live streaming events use the prefix fb_sdk_, not fb_mobile_, while their parameters
    // below have no fb_ prefix at all.
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_STOP = "fb_sdk_live_streaming_stop";
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_PAUSE = "fb_sdk_live_streaming_pause";
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_RESUME = "fb_sdk_live_streaming_resume";
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_ERROR = "fb_sdk_live_streaming_error";
    // Names the event of a status change; the old and new status have parameters of their own,
    // EVENT_PARAM_LIVE_STREAMING_PREV_STATUS and EVENT_PARAM_LIVE_STREAMING_STATUS.
    static constexpr const char* EVENT_NAME_LIVE_STREAMING_UPDATE_STATUS =
        "fb_sdk_live_streaming_update_status";
    // Event names: product catalogue.
    static constexpr const char* EVENT_NAME_PRODUCT_CATALOG_UPDATE = "fb_mobile_catalog_update";

    // Parameter names: live streaming.
    static constexpr const char* EVENT_PARAM_LIVE_STREAMING_PREV_STATUS = "live_streaming_prev_status";
    static constexpr const char* EVENT_PARAM_LIVE_STREAMING_STATUS = "live_streaming_status";
    // A parameter name, easily confused with the event fb_sdk_live_streaming_error; the two differ
    // by the fb_sdk_ prefix.
    static constexpr const char* EVENT_PARAM_LIVE_STREAMING_ERROR = "live_streaming_error";
    // Parameter names: general.
    static constexpr const char* EVENT_PARAM_CURRENCY = "fb_currency";
    static constexpr const char* EVENT_PARAM_REGISTRATION_METHOD = "fb_registration_method";
    static constexpr const char* EVENT_PARAM_CONTENT_TYPE = "fb_content_type";
    static constexpr const char* EVENT_PARAM_CONTENT = "fb_content";
    // Distinct from fb_content and fb_content_type: three separate keys that share a beginning, so
    // they must be matched whole and not by prefix.
    static constexpr const char* EVENT_PARAM_CONTENT_ID = "fb_content_id";
    static constexpr const char* EVENT_PARAM_SEARCH_STRING = "fb_search_string";
    static constexpr const char* EVENT_PARAM_SUCCESS = "fb_success";
    static constexpr const char* EVENT_PARAM_MAX_RATING_VALUE = "fb_max_rating_value";
    static constexpr const char* EVENT_PARAM_PAYMENT_INFO_AVAILABLE = "fb_payment_info_available";
    static constexpr const char* EVENT_PARAM_NUM_ITEMS = "fb_num_items";
    static constexpr const char* EVENT_PARAM_LEVEL = "fb_level";
    static constexpr const char* EVENT_PARAM_DESCRIPTION = "fb_description";
    // The text says launch_source, so a search for source_application will not find it in logged
    // data.
    static constexpr const char* EVENT_PARAM_SOURCE_APPLICATION = "fb_mobile_launch_source";
    static constexpr const char* EVENT_PARAM_PACKAGE_FP = "fb_mobile_pckg_fp";
    static constexpr const char* EVENT_PARAM_APP_CERT_HASH = "fb_mobile_app_cert_hash";
    // Parameter values for yes/no parameters.
    static constexpr const char* EVENT_PARAM_VALUE_YES = "1";
    // Yes and no are the strings "1" and "0", not numbers or booleans. As pointers both are
    // non-null, so using either directly as a condition gives true, even for no.
    static constexpr const char* EVENT_PARAM_VALUE_NO = "0";
    // Parameter names: ads, subscriptions, sums.
    static constexpr const char* EVENT_PARAM_AD_TYPE = "ad_type";
    static constexpr const char* EVENT_PARAM_ORDER_ID = "fb_order_id";
    // Breaks the usual pattern with a leading underscore, mixed case and no fb_ prefix. All three
    // are part of the key.
    static constexpr const char* EVENT_PARAM_VALUE_TO_SUM = "_valueToSum";
    // Parameter names: product catalogue items.
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_0 = "fb_product_custom_label_0";
    // The labels are numbered from 0 to 4, so the fifth label is number 4 and there is no label 5.
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_1 = "fb_product_custom_label_1";
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_2 = "fb_product_custom_label_2";
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_3 = "fb_product_custom_label_3";
    static constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_4 = "fb_product_custom_label_4";
    static constexpr const char* EVENT_PARAM_PRODUCT_CATEGORY = "fb_product_category";
    // Parameter names: product deep links.
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_URL = "fb_product_applink_ios_url";
    // The iOS, iPhone and iPad families each have their own url, app_store_id and app_name keys.
    // They differ by one word in the middle, so copying a line needs care.
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_STORE_ID =
        "fb_product_applink_ios_app_store_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_NAME = "fb_product_applink_ios_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_URL = "fb_product_applink_iphone_url";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_STORE_ID =
        "fb_product_applink_iphone_app_store_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_NAME =
        "fb_product_applink_iphone_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_URL = "fb_product_applink_ipad_url";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_STORE_ID =
        "fb_product_applink_ipad_app_store_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_NAME =
        "fb_product_applink_ipad_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_URL = "fb_product_applink_android_url";
    // Android identifies the app by package, where the Apple families use app_store_id and Windows
    // Phone uses app_id.
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_PACKAGE =
        "fb_product_applink_android_package";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_APP_NAME =
        "fb_product_applink_android_app_name";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_URL =
        "fb_product_applink_windows_phone_url";
    // Here the key ends in app_id, without the word store found in the Apple keys.
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_ID =
        "fb_product_applink_windows_phone_app_id";
    static constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_NAME =
        "fb_product_applink_windows_phone_app_name";
};

}  // namespace SorvaneMobileSDK
