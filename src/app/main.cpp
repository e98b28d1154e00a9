// The game executable: game [--headless] [--data-dir DIR] [--settings FILE] [--frames N]
//                            [--log-file FILE] [--script FILE] [--exit-after SECONDS]
//                            [--screenshot FILE] [--screenshot-at SECONDS] [--window-size WxH]
// A headless run ends with its peak resident memory on stdout, for bench/play_session.
#include "app/application.h"

int main(int argc, char** argv) { return game::RunApplication(argc, argv); }
