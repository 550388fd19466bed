#pragma once

// Window sizes in the design are given in twips (1/1440 inch).
namespace Twips {

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);

}
