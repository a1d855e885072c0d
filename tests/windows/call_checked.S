/*
 * int32_t qv_call_checked(const void* fn, const int32_t* args, int32_t count,
 *                         int32_t* espDelta, int32_t* registersKept)   (cdecl)
 *
 * Calls fn with count 32-bit arguments pushed right to left, as both the
 * stdcall and the cdecl convention of 32-bit Windows pass them, and returns
 * fn's result. Stores in *espDelta the stack pointer after the call minus
 * the one before the arguments were pushed: 0 when the callee removed its
 * arguments (stdcall), -4 * count when it left them (cdecl). Compiled code
 * cannot observe this, since it restores the stack from its frame pointer.
 * Stores 1 in *registersKept when the callee preserved ebx, esi and edi,
 * which both conventions require, and 0 otherwise. The stack pointer is
 * reset from the saved value whatever the callee did, so a wrong convention
 * is reported instead of crashing the caller.
 */
        .text
        .globl  _qv_call_checked
        .def    _qv_call_checked; .scl 2; .type 32; .endef
_qv_call_checked:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        subl    $4, %esp
        movl    %esp, -16(%ebp)         /* stack pointer before the arguments */

        movl    12(%ebp), %esi          /* args */
        movl    16(%ebp), %ecx          /* count */
1:      testl   %ecx, %ecx
        jz      2f
        decl    %ecx
        pushl   (%esi,%ecx,4)           /* last argument first */
        jmp     1b

2:      movl    $0x13572468, %ebx       /* markers the callee must keep */
        movl    $0x2468ace0, %esi
        movl    $0x0badf00d, %edi
        call    *8(%ebp)

        movl    %esp, %ecx
        subl    -16(%ebp), %ecx
        movl    20(%ebp), %edx
        movl    %ecx, (%edx)            /* *espDelta */

        xorl    %edx, %edx
        cmpl    $0x13572468, %ebx
        jne     3f
        cmpl    $0x2468ace0, %esi
        jne     3f
        cmpl    $0x0badf00d, %edi
        jne     3f
        incl    %edx
3:      movl    24(%ebp), %ecx
        movl    %edx, (%ecx)            /* *registersKept */

        movl    -16(%ebp), %esp
        addl    $4, %esp
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
