#pragma once

class Mrizka;

// Bubble sort of the start list by the planned start time (column 11; an empty
// cell counts as 0). Rows with equal times keep their order; column 0 stays.
void SeraditPodleCasuStartu(Mrizka& startovniListina);
