// SPDX-License-Identifier: MIT
// ratemesh-table: the loan grid on the command line.
int main()
{
    return 0;
}
