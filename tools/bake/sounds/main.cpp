// Synthesises every sound of the game.

#include "bake/kit/bakery.h"
#include "bake/sounds/studio.h"

int main(int argc, char** argv) {
    return bake::RunBakery(argc, argv, [](bake::Bakery& bakery) {
        // The jobs queued through the studio hold their own copies of name, path and recipe, so
        // they may outlive it.
        bake::Studio studio(bakery);
        bake::RecordMusic(studio);
        bake::RecordGuns(studio);
        bake::RecordBattle(studio);
        bake::RecordFanfares(studio);
        bake::RecordInterface(studio);
    });
}
