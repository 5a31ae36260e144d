// SPDX-License-Identifier: MIT
// Start-up of Ratemesh 32.
int main()
{
    return 0;
}
