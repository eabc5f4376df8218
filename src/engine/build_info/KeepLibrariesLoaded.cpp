// LeakSanitizer takes what a library still holds when it is unloaded for a leak, and cannot say whose it is. SDL
// unloads the graphics driver and udev when it quits, so a sanitized program keeps every library loaded.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void* library) {
    return 0;
}

#endif
#endif
