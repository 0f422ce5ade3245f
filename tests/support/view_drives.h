#pragma once

namespace pebblor {

class Checks;

// The drives of the scenes that show one part of the game by itself: the book, the board, the world's views, the
// figures and the run set-up. Each uses what the scene lets the hands do, once, and checks what it did.

/// The compendium opened on a tab, from 1 (the index) to 9.
void DriveCompendium(Checks& checks, int tab);
void DriveBoardShowcase(Checks& checks);
/// The contraptions, each taken up, stood beside a cell and set off, and what each did to the board.
void DriveBoardObjects(Checks& checks);
void DriveBoardObjectItems(Checks& checks);
void DriveTunnel(Checks& checks);
void DrivePlanets(Checks& checks);
void DriveFigures(Checks& checks);
/// The set-up of a developer's run, the run's start panel that it leads to, and its way out.
void DriveRunSetup(Checks& checks);

}  // namespace pebblor
